/*
 * Turns the paths that the build passes in as macros into constants that other code can link to.
 */
#include "audio/installed.h"

namespace bake {

const char* const kAbc2midi = ABC2MIDI;
const char* const kInstrumentBank = INSTRUMENT_BANK;
const char* const kInstrumentBankCopyright = INSTRUMENT_BANK_COPYRIGHT;
const char* const kInstrumentBankLicence = INSTRUMENT_BANK_LICENCE;

}  // namespace bake
