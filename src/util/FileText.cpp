#include "util/FileText.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::string& path)
        : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int Get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

} // namespace

bool ReadFileText(const std::string& path, std::string& text)
{
    ReadDescriptor file(path);
    if (file.Get() < 0)
        return false;
    std::string contents;
    std::array<char, 65536> buffer {};
    for (;;) {
        ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) // a directory, or the device failed
            return false;
        if (count == 0)
            break;
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    text.swap(contents);
    return true;
}
