// The host's save of a project file: its own part and the plug-in's part, put in place only when both are written.
#pragma once

#include <string>

// The file name of the style sheet that the plug-in description file names, which the plug-in copies beside a
// project saved as XML; empty when the file cannot be read or names none.
std::string StyleSheetName(const std::string& pluginFile);

struct ProjectSaveResult {
    int answer = 0; // the plug-in's answer: 1 when it wrote its part
    std::string hostError; // why the host could not write, or why the path names no project file; empty otherwise
};

// Writes the host's part (root Tq6Project, one Host element) into a temporary project file beside the path, with
// the path's extension so that the plug-in picks the same form, and lets the plug-in save into it. Only when the
// plug-in answers success does the result replace the project file's contents, as MoveFileContents does (a project
// saved as XML first gets the style sheet's processing instruction, so that it opens as a page in a browser); the old
// file stays byte for byte otherwise, and the temporary file is gone either way. A project file that may not be
// written makes the temporary file read-only too, so that the plug-in refuses it with the box it shows for the
// project file, and the plug-in's boxes name the path, not the temporary file. A path that names a directory or has
// neither the extension qpx nor xml is refused without calling the plug-in. '\' in the path separates as '/' does.
ProjectSaveResult SaveProject(
    int (*saveProject)(const char* path), const std::string& path, const std::string& styleSheetName);
