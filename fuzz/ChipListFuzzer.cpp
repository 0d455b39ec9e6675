// The chip file: a list that reads a file keeps everything when the file cannot be read, with TinyXML's
// report of it, and otherwise holds the chips and targets that a second walk over the parsed document
// finds, with the root's texts where the file has them; the lookups find the first of a name.
#include "FuzzSupport.h"
#include "TinyXmlReference.h"

#include "stm32f7/description/ChipList.h"

namespace {

// The chips and texts the list holds before each load.
void FillPrevious(ChipList& list)
{
    list.vendor = "previous vendor";
    list.family = "previous family";
    list.core = "previous core";
    list.chips.push_back({ &list, "PREVIOUS", "previous.pavin", "previous chip", { { "-", "previous.qpx" } } });
}

void ReadAttribute(const TiXmlElement& element, const char* name, std::string& field)
{
    if (const char* value = AttributeText(element, name))
        field = value;
}

// The first child element of the tag, then every element after it whatever its tag.
std::vector<const TiXmlElement*> Listed(const TiXmlElement& parent, const std::string& firstTag)
{
    std::vector<const TiXmlElement*> listed;
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        const TiXmlElement* element = node->ToElement();
        if (element && (!listed.empty() || element->ValueStr() == firstTag))
            listed.push_back(element);
    }
    return listed;
}

const TiXmlElement* FirstElement(const TiXmlElement& parent, const std::string& tag)
{
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        const TiXmlElement* element = node->ToElement();
        if (element && element->ValueStr() == tag)
            return element;
    }
    return nullptr;
}

bool SameChip(const ChipEntry& chip, const ChipEntry& expected)
{
    if (chip.owner != expected.owner || chip.name != expected.name || chip.pavinFile != expected.pavinFile
        || chip.description != expected.description || chip.targets.size() != expected.targets.size())
        return false;
    for (std::size_t at = 0; at < chip.targets.size(); ++at) {
        if (chip.targets[at].name != expected.targets[at].name
            || chip.targets[at].initProject != expected.targets[at].initProject)
            return false;
    }
    return true;
}

void CheckSame(const ChipList& list, const ChipList& expected, const std::string& what)
{
    FUZZ_CHECK(list.vendor == expected.vendor && list.family == expected.family && list.core == expected.core,
        what + ": the root texts differ");
    FUZZ_CHECK(list.chips.size() == expected.chips.size(),
        what + ": " + std::to_string(list.chips.size()) + " chips, not " + std::to_string(expected.chips.size()));
    for (std::size_t at = 0; at < list.chips.size(); ++at)
        FUZZ_CHECK(SameChip(list.chips[at], expected.chips[at]), what + ": chip " + std::to_string(at) + " differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = ScratchFile("chips.xml");
    const std::string_view bytes = InputText(data, size);
    WriteFileBytes(path, bytes);

    ChipList list;
    FillPrevious(list);
    ChipList expected;
    FillPrevious(expected);
    expected.chips.front().owner = &list;

    std::string error;
    const bool loaded = LoadChipList(path, list, error);
    TiXmlDocument document;
    if (const std::optional<std::string> refusal = TinyXmlRefusal(bytes, path, document)) {
        FUZZ_CHECK(!loaded, "a file that TinyXML refuses loads");
        FUZZ_CHECK(error == *refusal, "the report is " + Printable(error) + "\n  not " + Printable(*refusal));
        CheckSame(list, expected, "a failed load");
        return 0;
    }
    FUZZ_CHECK(loaded, "a file that TinyXML reads does not load: " + error);
    expected.chips.clear();
    const TiXmlElement* root = nullptr;
    for (const TiXmlNode* node = document.FirstChild(); node && !root; node = node->NextSibling())
        root = node->ToElement();
    if (root) {
        ReadAttribute(*root, "vendor", expected.vendor);
        ReadAttribute(*root, "family", expected.family);
        ReadAttribute(*root, "core", expected.core);
        for (const TiXmlElement* element : Listed(*root, "chip")) {
            ChipEntry chip;
            chip.owner = &list;
            ReadAttribute(*element, "name", chip.name);
            ReadAttribute(*element, "pavin_file", chip.pavinFile);
            if (const TiXmlElement* description = FirstElement(*element, "description"))
                chip.description = ElementText(*description);
            if (const TiXmlElement* targets = FirstElement(*element, "targets")) {
                for (const TiXmlElement* targetElement : Listed(*targets, "target")) {
                    ChipEntryTarget target;
                    ReadAttribute(*targetElement, "name", target.name);
                    ReadAttribute(*targetElement, "init-project", target.initProject);
                    chip.targets.push_back(target);
                }
            }
            expected.chips.push_back(chip);
        }
    }
    CheckSame(list, expected, "a load");

    // Every chip and target is found by its name as the first of that name.
    for (const ChipEntry& chip : list.chips) {
        const ChipEntry* found = FindChipEntry(list, chip.name);
        FUZZ_CHECK(found && found <= &chip && found->name == chip.name, "chip " + chip.name + " is not found first");
        for (const ChipEntry* before = list.chips.data(); before < found; ++before)
            FUZZ_CHECK(before->name != chip.name, "an earlier chip " + chip.name + " is passed over");
        for (const ChipEntryTarget& target : chip.targets) {
            const ChipEntryTarget* foundTarget = FindChipEntryTarget(chip, target.name);
            FUZZ_CHECK(foundTarget && foundTarget <= &target && foundTarget->name == target.name,
                "target " + target.name + " is not found first");
        }
    }
    return 0;
}
