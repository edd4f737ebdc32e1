/*
 * Reports that there is no documents folder, without asking the system.
 */
#include "platform/documents.h"

namespace vorn {

std::string documentsFolder() { return std::string(); }

} // namespace vorn
