// CKOVAPavinSettings: the root of a description file, filed under the file's version. Only the
// roots of the chip description and its sub-descriptions are made; they read the file's content
// in their own Parse.
#pragma once

#include "description/CKOVAPavinElement.h"

namespace PAVIN {

class CKOVAPavinSettings : public CKOVAPavinElement {
public:
    const CKOVAPavinSettings* AsSettings() const override { return this; }
    const std::string& GetKey() const override { return m_fileVersion; }

    // Records the parent only.
    void Parse(const boost::property_tree::ptree& node, CKOVAPavinElement* parent) override;

    // Reads the description file into this root: Clear, the version from
    // "Settings.Identity.<xmlattr>.fileversion", then Parse of the file's root element with the
    // root as its own parent. False when the file cannot be read, after the reader's error box,
    // or when memory runs out before the parse; the tree is then left as it was.
    bool Load(const std::string& path);

protected:
    CKOVAPavinSettings() = default;

private:
    std::string m_fileVersion;
};

} // namespace PAVIN
