// BackupDirectory: while it lives, the temporary directory, where a file written in place keeps its backup, is a
// directory of the test's own (or a directory in it that does not exist), so that a test can see what is left there.
#pragma once

#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>

class BackupDirectory {
public:
    explicit BackupDirectory(const char* missing = nullptr)
    {
        const char* old = std::getenv("TMPDIR");
        m_old = old ? std::optional<std::string>(old) : std::nullopt;
        ::chmod(m_directory.Path().c_str(), 0777); // an unprivileged child keeps its backup here too
        ::setenv("TMPDIR", missing ? m_directory.File(missing).c_str() : m_directory.Path().c_str(), 1);
    }
    BackupDirectory(const BackupDirectory&) = delete;
    BackupDirectory& operator=(const BackupDirectory&) = delete;
    ~BackupDirectory()
    {
        if (m_old)
            ::setenv("TMPDIR", m_old->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    const TemporaryDirectory& Directory() const { return m_directory; }

private:
    TemporaryDirectory m_directory;
    std::optional<std::string> m_old;
};
