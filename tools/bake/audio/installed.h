#pragma once

namespace bake {

// Where the build found what the music is made with.
extern const char* const kAbc2midi;
extern const char* const kInstrumentBank;
extern const char* const kInstrumentBankCopyright;
extern const char* const kInstrumentBankLicence;

}  // namespace bake
