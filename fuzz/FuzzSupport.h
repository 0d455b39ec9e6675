// Helpers of the fuzz targets: a check that ends the run and so keeps the input, a scratch directory,
// whole files, the message boxes that a call shows, and the XML texts that the description model's reader
// accepts.
#pragma once

#include "platform/MessageBox.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

[[noreturn]] void FuzzFail(const char* file, int line, const char* condition, const std::string& message);

// Ends the run with the message when the condition does not hold: libFuzzer then keeps the input as a crash.
#define FUZZ_CHECK(condition, message) ((condition) ? void() : FuzzFail(__FILE__, __LINE__, #condition, (message)))

// A directory of this process, removed when it exits.
const std::string& ScratchDirectory();
// The path of the name in the scratch directory; a name with '/' makes its directories.
std::string ScratchFile(const std::string& name);

void WriteFileBytes(const std::string& path, std::string_view bytes);
std::string ReadFileBytes(const std::string& path);

// The input as bytes.
inline std::string_view InputText(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// The text with every byte outside printable ASCII written as \xHH, for a failure message.
std::string Printable(std::string_view text);

// Answers every message box shown while it lives with OK and keeps its text; a counter made while another
// lives counts the boxes of its own life, which the other counts too.
class BoxCounter {
public:
    BoxCounter();
    BoxCounter(const BoxCounter&) = delete;
    BoxCounter& operator=(const BoxCounter&) = delete;
    ~BoxCounter();

    std::size_t Count() const;
    // The texts shown, one per line, for a failure message.
    std::string Texts() const;

private:
    std::size_t m_first = 0;
    MessageBoxObserver m_previousObserver = nullptr;
};

// The tree that the description model's XML reader makes of the text (comments dropped, texts trimmed);
// empty when the reader refuses it: nested deeper than the readers' limit, with a character reference to NUL,
// not well-formed, or without a root element.
std::optional<boost::property_tree::ptree> ReadableXml(std::string_view text);

// The first child of that name, or null.
const boost::property_tree::ptree* FirstNamedChild(const boost::property_tree::ptree& node, const std::string& name);
