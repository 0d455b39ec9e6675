// PageCopies: the floor of making a project's pages: the controls of every page that the plug-in made for a
// project, read once (ControlReplay), then made anew as copies and given the state the pages gave them.
#pragma once

#include "ControlReplay.h"

#include <cstddef>
#include <memory>
#include <vector>

class PluginHost;

class PageCopies {
public:
    // Reads every page of the started plug-in and makes the copies.
    explicit PageCopies(PluginHost& host);

    // The controls read, on every page.
    std::size_t Count() const;

    // Destroys the copies, as the plug-in destroys its pages before it makes them for another project.
    void Destroy();
    // Makes the copies anew and sets on them the state read: the least that making the pages could cost.
    void Make();

private:
    std::vector<std::unique_ptr<ControlReplay>> m_pages;
};
