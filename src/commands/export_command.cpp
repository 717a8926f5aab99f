#include "commands/export_command.h"

#include <cstring>

#include "commands/command_support.h"
#include "commands/sheet_command.h"
#include "platform/files.h"
#include "cad/cad_files.h"
#include "cad/cad_roof.h"
#include "sheet/output_file.h"

ExportFormat export_format(const char* out_path) {
    // A stream (standard output, an open descriptor) takes the DXF file.
    if (std::strcmp(out_path, STANDARD_OUTPUT_PATH) == 0 || named_descriptor(out_path) >= 0 ||
        path_ends_in(out_path, ".dxf"))
        return ExportFormat::DXF;
    if (path_ends_in(out_path, ".obj")) return ExportFormat::OBJ;
    return ExportFormat::UNKNOWN;
}

int export_roof_of_file(const char* data_path, const char* out_path, std::FILE* errors) {
    const ExportFormat format = export_format(out_path);
    if (format == ExportFormat::UNKNOWN) {
        report_path_problem(out_path, "der Name endet weder auf .dxf noch auf .obj.", errors);
        return SHEET_FAILED;
    }
    if (same_file(out_path, data_path)) {
        report_path_problem(out_path, "die Ausgabe ersetzte die Datendatei selbst.", errors);
        return SHEET_FAILED;
    }
    // The reader's notes of cut plane lines belong to the sheet and the
    // take-off; the CAD file takes the roof as it was read.
    std::vector<std::string> cut_planes;
    OwnedRoof file_roof;
    if (!read_roof_of_file(data_path, file_roof, errors, &cut_planes)) return SHEET_FAILED;
    const RoofTables& roof = file_roof.roof;
    const std::string document =
        format == ExportFormat::DXF ? dxf_document(roof_cad_model(roof)) : obj_document(roof, plane_layers(roof));
    const OutputResult result = write_output_file(out_path, document, OutputTarget::NAMED);
    if (result.written()) return SHEET_DONE;
    report_unwritten_output(out_path, result.outcome, OUTPUT_NOUN, errors);
    return SHEET_FAILED;
}
