/*
 * Defines the library's store pointer, which starts as null.
 */
#include "file_information/FileInformation.h"

namespace FileInformation_ns {

FileInformation* fileInformation = nullptr;

} // namespace FileInformation_ns
