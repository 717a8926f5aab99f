// The listing of the data files in the page window.
#pragma once

// Writes DIR.FIL for the data files of data_dir and shows their names page
// by page; "Keine Datei vorhanden." when there is none or the listing file
// cannot be written or read.
void list_data_files();
