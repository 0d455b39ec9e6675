// Copying files with their time stamps, as generation and the project's style sheet need.
#pragma once

#include <string>

// Copies every byte of the source, and its access and modification times, into the target in one replacement as
// ReplaceFileContents writes: a failed copy, its times' too, leaves the target as it was, and a target that is a
// link stays one. False with the failure's description in the error text when the source or its times cannot be
// read or the target cannot be written.
bool CopyFileWithTimes(const std::string& source, const std::string& target, std::string& error);

// Copies the source with its times when the target is missing or older; a file at least as new counts as done, and
// anything else of the target's name (a directory) fails as a copy onto it does.
// False with the source path as error text when the source is missing, and with the copy's error text when the copy
// fails.
bool CopyFileIfNewer(const std::string& source, const std::string& target, std::string& error);
