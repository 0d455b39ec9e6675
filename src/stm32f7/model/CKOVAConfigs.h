// CKOVAConfigs: a settings container, the user's configuration of one chip as the project file
// stores it. Pages reach the chip's own container from it with a run-time cast.
#pragma once

class CKOVAConfigs {
public:
    CKOVAConfigs() = default;
    CKOVAConfigs(const CKOVAConfigs&) = delete;
    CKOVAConfigs& operator=(const CKOVAConfigs&) = delete;
    virtual ~CKOVAConfigs() = default;

    // Each project-file operation takes the path and a reserved word, passed as 0. True when the
    // CPU part was read.
    virtual bool LoadProject(const char* path, int reserved) = 0;
    // True when the file was written; a failure leaves the file as it was.
    virtual bool SaveProjectNative(const char* path, int reserved) = 0;
    virtual bool SaveProjectXml(const char* path, int reserved) = 0;
    virtual void Reset() = 0;
};
