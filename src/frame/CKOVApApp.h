// CKOVApApp: the plug-in's connection to the host: the host's main frame, the document, the
// plug-in description record, the host's directories and the user interface's language.
#pragma once

#include "documentapi/CKOVApDocument.h"
#include "frame/CKOVApPluginFile.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CFrameWnd;

class CKOVApApp {
public:
    CKOVApApp() = default;
    CKOVApApp(const CKOVApApp&) = delete;
    CKOVApApp& operator=(const CKOVApApp&) = delete;
    virtual ~CKOVApApp();

    // Sends a message to the host's main frame window and returns the host's result; 0 without a frame.
    virtual LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CFrameWnd* GetHostMainFrame() const { return m_hostMainFrame; }
    CKOVApDocument* GetDocument() const { return m_document.get(); }
    CKOVApPluginFileCpu* GetPluginFile() const { return m_pluginFile.get(); }
    const CString& GetRootDirectory() const { return m_rootDirectory; }
    const CString& GetConfigDirectory() const { return m_configDirectory; }
    WORD GetLanguageId() const { return m_languageId; }

protected:
    CFrameWnd* m_hostMainFrame = nullptr;
    std::unique_ptr<CKOVApDocument> m_document;
    std::unique_ptr<CKOVApPluginFileCpu> m_pluginFile;
    CString m_rootDirectory;
    CString m_configDirectory;
    WORD m_languageId = 0;
};
