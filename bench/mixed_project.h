// A project of records of every kind that writes rows, made for the benchmarks, with the bundled
// reference database.
#pragma once

#include <memory>
#include <string>

#include "platform/messages.h"
#include "store/project.h"
#include "store/type_registry.h"

namespace vela {

struct MixedProject {
    Registries registries;
    RecordingMessageSink messages;
    std::unique_ptr<CProject> project;
    std::string error;  // why there is no project
};

// `records` records, the kinds that write rows in turn; each has its names and a description,
// a building its cost and a few numbers.
std::unique_ptr<MixedProject> MakeMixedProject(int records);

}  // namespace vela
