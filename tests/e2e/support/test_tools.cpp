/*
 * Probes each tool on the spot, by execute permission and, where a module is named, a trial
 * import, then joins the absent ones into one skip reason.
 */
#include "e2e/support/test_tools.h"

#include <unistd.h>

#include "e2e/support/process_run.h"

namespace {

bool is_there(const TestTool& tool) {
    if (access(tool.program, X_OK) != 0) return false;
    if (tool.module == nullptr) return true;
    // A failed import ends Python with a nonzero status, so the module counts as missing.
    return run_process({tool.program, "-c", std::string("import ") + tool.module}, {}).exit_status == 0;
}

}  // namespace

std::string missing_test_tools(std::initializer_list<TestTool> tools) {
    std::string missing;
    for (const TestTool& tool : tools) {
        if (is_there(tool)) continue;
        // DXF_READER is reported as "the Python module ezdxf" even when python3 itself is absent.
        const std::string what = tool.module != nullptr ? std::string("the Python module ") + tool.module
                                                        : std::string(tool.program);
        missing += (missing.empty() ? "" : ", ") + what + " (Debian's " + tool.package + ")";
    }
    return missing.empty() ? "" : "needs " + missing + ", which scripts/install-deps.sh test installs";
}
