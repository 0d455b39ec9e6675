#include "stm32f7/description/ChipList.h"

#include "util/TinyXmlError.h"
#include "util/TinyXmlFile.h"

#include <exception>
#include <tinyxml.h>

namespace {

// Attributes and texts the file lacks leave the field as it is.
void ReadAttribute(const TiXmlElement& element, const char* name, std::string& field)
{
    if (const char* value = element.Attribute(name))
        field = value;
}

void ReadText(const TiXmlElement* element, std::string& field)
{
    if (!element)
        return;
    if (const char* text = element->GetText())
        field = text;
}

// The first child element of the tag, then every following sibling element whatever its tag.
template <typename Visit> void ForEachListed(const TiXmlElement& parent, const char* firstTag, Visit visit)
{
    for (const TiXmlElement* element = parent.FirstChildElement(firstTag); element;
         element = element->NextSiblingElement())
        visit(*element);
}

ChipEntry ReadChip(const TiXmlElement& element, const ChipList& list)
{
    ChipEntry chip;
    chip.owner = &list;
    ReadAttribute(element, "name", chip.name);
    ReadAttribute(element, "pavin_file", chip.pavinFile);
    ReadText(element.FirstChildElement("description"), chip.description);
    if (const TiXmlElement* targets = element.FirstChildElement("targets")) {
        ForEachListed(*targets, "target", [&chip](const TiXmlElement& targetElement) {
            ChipEntryTarget target;
            ReadAttribute(targetElement, "name", target.name);
            ReadAttribute(targetElement, "init-project", target.initProject);
            chip.targets.push_back(std::move(target));
        });
    }
    return chip;
}

} // namespace

bool LoadChipList(const std::string& path, ChipList& list, std::string& error)
{
    TiXmlDocument document; // makes no allocation, so that a failure below still has a document to report from
    try {
        if (!LoadTinyXmlFile(document, path, error))
            return false;
        list.chips.clear();
        const TiXmlElement* root = document.RootElement();
        if (!root) // a declaration or comments only: nothing listed
            return true;
        ReadAttribute(*root, "vendor", list.vendor);
        ReadAttribute(*root, "family", list.family);
        ReadAttribute(*root, "core", list.core);
        ForEachListed(
            *root, "chip", [&list](const TiXmlElement& element) { list.chips.push_back(ReadChip(element, list)); });
    } catch (const std::exception& exception) {
        // Memory ran out, in the parser or here; the parser may have no description of its own then.
        error = TinyXmlErrorText(path, document, document.Error() ? document.ErrorDesc() : exception.what());
        return false;
    }
    return true;
}

const ChipEntry* FindChipEntry(const ChipList& list, const std::string& name)
{
    for (const ChipEntry& chip : list.chips) {
        if (chip.name == name)
            return &chip;
    }
    return nullptr;
}

const ChipEntryTarget* FindChipEntryTarget(const ChipEntry& entry, const std::string& name)
{
    for (const ChipEntryTarget& target : entry.targets) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}
