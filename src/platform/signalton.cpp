#include "platform/signalton.h"

namespace ohmex::plattform {

void WarntonAus() {}

} // namespace ohmex::plattform
