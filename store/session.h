// The project file's life: the start-up opening sequence, the new-project command and closing.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file.h"
#include "store/project.h"

namespace vela {

class ProjectSession {
  public:
    ProjectSession(KindTable kinds, Registries& registries, ProjectWindow& window,
                   MessageSink& messages, std::filesystem::path path = "vela.dat");
    ~ProjectSession();

    // Opens (or creates) the project file and builds the project from it. Runs after the
    // registries hold the reference rows. Returns 0 when the project is open, otherwise the
    // exit code the program ends with (the message has been shown).
    int Open();

    // Empties the project file and starts again from the reference rows. Returns false, with
    // the message shown and nothing changed, when the file could not be emptied.
    bool NewProject();

    // Releases the registries, the file and the project. Nothing more is written.
    void Close();

    CProject* project() { return project_.get(); }
    ProjectFile* file() { return file_.get(); }

  private:
    KindTable kinds_;
    Registries& registries_;
    ProjectWindow& window_;
    MessageSink& messages_;
    std::filesystem::path path_;
    std::unique_ptr<ProjectFile> file_;
    std::unique_ptr<CProject> project_;
};

}  // namespace vela
