// The project file's life: the start-up opening sequence, the new-project command and closing.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file.h"
#include "store/project.h"

namespace vela {

class ProjectSession {
  public:
    // `checkPayload` (may be empty) finds the damaged payloads the start reports.
    ProjectSession(KindTable kinds, Registries& registries, ProjectWindow& window,
                   MessageSink& messages, std::filesystem::path path = "vela.dat",
                   PayloadCheck checkPayload = {});
    ~ProjectSession();

    // Opens (or creates) the project file and builds the project from it. Runs after the
    // registries hold the reference rows. Returns 0 when the project is open, otherwise the
    // exit code the program ends with (the message has been shown). What the start found is
    // told: an interrupted change undone or left, a journal not used, a read-only file, and in
    // one message a partial last block and the damaged records, all kept as the file holds them.
    int Open();

    // Empties the project file and starts again from the reference rows. Returns false, with
    // the message shown and nothing changed, when the file could not be emptied.
    bool NewProject();

    // Releases the registries, the file and the project. Nothing more is written.
    void Close();

    CProject* project() { return project_.get(); }
    ProjectFile* file() { return file_.get(); }

  private:
    // What loading found wrong with the file: a partial block at its end, damaged records.
    std::string LoadFindings() const;

    KindTable kinds_;
    Registries& registries_;
    ProjectWindow& window_;
    MessageSink& messages_;
    std::filesystem::path path_;
    PayloadCheck checkPayload_;
    std::unique_ptr<ProjectFile> file_;
    std::unique_ptr<CProject> project_;
};

}  // namespace vela
