#pragma once
#include <memory>

#include "Services.h"

// The printer of the machine: the system's default printer, without a print
// dialog; when the environment variable TEMPIRA_PDF names a file, documents go
// to that PDF file instead. Lines are never wrapped: a line wider than the
// page is narrowed to fit it, and a page that is full continues on the next.
std::unique_ptr<IImprimante> créerImprimanteQt();
