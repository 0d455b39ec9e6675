// Copying files with their time stamps, as generation and the project's style sheet need.
#pragma once

#include <string>

// Copies every byte of the source into the target as ReplaceFileContents writes, so a failed copy leaves the target
// as it was and a target that is a link stays one. False with the failure's description in the error text when the
// source cannot be read or the target cannot be written.
bool CopyFileContents(const std::string& source, const std::string& target, std::string& error);

// Gives the target the source's access and modification times; false when the source's status cannot be read
// or the target's times cannot be set.
bool CopyFileTime(const std::string& target, const std::string& source);

// Copies the source and its times when the target is missing or older; a target at least as new counts as done.
// False with the source path as error text when the source is missing, with the copy's error text when the copy
// fails, and with the error text unchanged when only the times could not be copied.
bool CopyFileIfNewer(const std::string& source, const std::string& target, std::string& error);
