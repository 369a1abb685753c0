#pragma once

#include <QString>

class QPrinter;

// Why a print that failed on `printer` failed, as a sentence for a message box: no printer set up, a PDF
// file that cannot be written (and why), a printer that could not be opened or reported an error.
QString PrintFailureReason(const QPrinter& printer);
