#pragma once
#include <memory>

#include "Services.h"

// The printer of the machine (or the PDF file named by TEMPIRA_PDF).
std::unique_ptr<IImprimante> créerImprimanteQt();
