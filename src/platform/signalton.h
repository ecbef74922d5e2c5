#pragma once

namespace ohmex::plattform {

// The system-wide warning beep cannot be switched off here; fields never beep on Enter anyway.
void WarntonAus();

} // namespace ohmex::plattform
