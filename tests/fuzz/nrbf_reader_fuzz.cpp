// Feeds arbitrary bytes to the record-file reader: the generic stream decoder and each of the four
// records. A well-formed refusal is NrbfError; anything else (a crash, a sanitizer report, another
// exception, a large allocation) is a finding.
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/NrbfError.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/RemoteConfigsData.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

template <class F> void Refused(F&& read) {
    try {
        read();
    } catch (const Tarn::NrbfError&) {
    }
}

template <class T> void ReadAs(std::span<const uint8_t> bytes) {
    Refused([&] { Tarn::NrbfRecordReader::Read<T>(bytes); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Refused([&] { Tarn::NrbfReader::Read(bytes); });
    ReadAs<Tarn::DefaultData>(bytes);
    ReadAs<Tarn::PlayerData>(bytes);
    ReadAs<Tarn::ButtonPosititonsData>(bytes);
    ReadAs<Tarn::RemoteConfigsData>(bytes);
    return 0;
}
