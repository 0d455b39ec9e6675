// ChipList: the chips of the series as the chip file lists them, with their description files and targets.
#pragma once

#include <string>
#include <vector>

struct ChipList;

struct ChipEntryTarget {
    std::string name;
    std::string initProject; // file name of the target's initial project
};

struct ChipEntry {
    const ChipList* owner = nullptr; // the list that holds the entry; its core text is the chip's
    std::string name;
    std::string pavinFile; // the chip description, relative to the chip file's directory
    std::string description;
    std::vector<ChipEntryTarget> targets;
};

// The entries point back at their list, so a list stays where it was made.
struct ChipList {
    ChipList() = default;
    ChipList(const ChipList&) = delete;
    ChipList& operator=(const ChipList&) = delete;

    std::vector<ChipEntry> chips;
    std::string vendor;
    std::string family;
    std::string core;
};

// Reads the chip file into the list, replacing its chips; a root attribute the file lacks keeps the list's text.
// False with the report in the error text when the file cannot be read, leaving the list as it was; false too
// when reading fails midway, keeping the chips read so far.
bool LoadChipList(const std::string& path, ChipList& list, std::string& error);

// The first chip of that exact name, or null.
const ChipEntry* FindChipEntry(const ChipList& list, const std::string& name);
// The chip's first target of that exact name, or null.
const ChipEntryTarget* FindChipEntryTarget(const ChipEntry& entry, const std::string& name);
