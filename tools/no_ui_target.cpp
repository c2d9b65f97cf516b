#include "ui_target.h"

namespace script {

std::unique_ptr<ScriptTarget> MakeUiTarget(int& /*argc*/, char** /*argv*/) {
    return nullptr;
}

}  // namespace script
