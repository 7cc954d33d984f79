// Variant files written without windows: `tracauto --report NAME [--variant
// IN] [NAME=VALUE …] --save-variant OUT.tav` and a class list's
// `--batch … --variants DIR`. The file is the one the windows would save for
// those inputs: every input of the calculation, the defaults for those not
// given.
#pragma once

#include "app/course_request.h"
#include "app/variant_file.h"

#include <iosfwd>
#include <string>

// The variant with every input written whole to the path (whole_file.h):
// "" or why not, in Russian.
std::string WriteVariantFile(const std::string& path, const Variant& variant);

// `--save-variant`: the values checked as the report checks them, then the
// file. The exit status: 0 written, 2 a value refused (told on err), 1 not
// written.
int SaveRequestedVariant(const CoursePdfRequest& request, std::ostream& err);
