// The Core element of the project file: the core settings and one Exception element per system
// exception.
#pragma once

#include "description/CKOVACpuCortexM.h"

#include <boost/property_tree/ptree_fwd.hpp>

// Reads the number, type and handlers of an Exception element into the record; an absent or
// unreadable attribute takes its read default.
void ReadExceptionNode(const boost::property_tree::ptree& element, CPU::Balvony::CKOVACpuCortexM::Exception& exception);

// Reads the core settings of a Core element and replaces the exception list by its Exception
// elements, in file order.
void LoadCoreElement(const boost::property_tree::ptree& element, CPU::Balvony::CKOVACpuCortexM& core);

// Appends a Core element with the core settings and the exceptions to the CPU element.
void SaveCoreElement(boost::property_tree::ptree& cpu, const CPU::Balvony::CKOVACpuCortexM& core);
