/*
 * Writes one or several documents in three passes over one array of replacements: begin each and
 * write its text, complete each, then finish each. A pass starts only when the one before it went
 * through for every path. The first outcome other than REPLACE_OK ends the call and is returned
 * with its path's index.
 */
#include "sheet/output_file.h"

#include <cstdio>
#include <cstring>

namespace {

ReplaceOutcome begin_output(ReplacementFile& file, const char* path, OutputTarget target) {
    // The whole string must match, so "./-" still names a file called "-".
    if (std::strcmp(path, STANDARD_OUTPUT_PATH) == 0) return begin_descriptor_output(file, 1);
    const SpecialFiles special = target == OutputTarget::NAMED ? SpecialFiles::WRITE_INTO : SpecialFiles::REFUSE;
    return begin_replacement(file, path, LinkRule::AS_THE_KERNEL, special);
}

}  // namespace

OutputResult write_output_file(const char* path, const std::string& document, OutputTarget target) {
    return write_output_files({path}, {document}, target);
}

// Needs at least as many documents as paths, as both are read by the same index. No paths at all
// counts as written.
OutputResult write_output_files(const std::vector<std::string>& paths, const std::vector<std::string>& documents,
                                OutputTarget first) {
    // Constructed in place: a replacement is never moved.
    std::vector<ReplacementFile> files(paths.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const OutputTarget target = i == 0 ? first : OutputTarget::BESIDE_DATA;
        const ReplaceOutcome begun = begin_output(files[i], paths[i].c_str(), target);
        if (begun != REPLACE_OK) return {begun, i};
        std::fwrite(documents[i].data(), 1, documents[i].size(), files[i].stream);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReplaceOutcome completed = complete_replacement(files[i]);
        if (completed != REPLACE_OK) return {completed, i};
    }
    // Only now, with every file complete on disk, do they take their names.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A failure at index 2 comes after 0 and 1 have been finished.
        const ReplaceOutcome finished = finish_replacement(files[i]);
        if (finished != REPLACE_OK) return {finished, i};
    }
    return {};
}

bool output_is_stream(const char* path) {
    return std::strcmp(path, STANDARD_OUTPUT_PATH) == 0 || named_descriptor(path) >= 0 ||
           path_kind(path) == PATH_SPECIAL;
}
