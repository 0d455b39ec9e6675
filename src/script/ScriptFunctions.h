// The script functions: the Lua globals KOVAGetOutputFile, KOVAGetParamString and KOVAGetParamInteger, through which
// a generation script learns its output file and asks the document for parameters, and KOVAWriteFile(PATH, TEXT),
// which makes the text the whole file as every save of the plug-in does (ReplaceFileContents): on any failure the
// older file stays byte for byte and the call raises a script error with the reason.
#pragma once

#include <string>

struct lua_State;
class CKOVApDocument;

// The process-wide output file of the script that runs, which KOVAGetOutputFile returns.
void SetScriptOutputFile(const std::string& path);

// Registers the four functions as globals of the state; the parameter functions ask the document, which must
// outlive the state. A call with a missing argument, one of another Lua type or an argument too many raises a
// script error that names the function and the argument.
void RegisterScriptFunctions(lua_State* state, CKOVApDocument& document);
