// The two report writers over any combination of the birth inputs.
#include "FuzzBirthInput.h"

#include "core/bazi/FourPillarsReport.h"
#include "core/house/HouseReport.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const auto selector = in.Take<std::uint8_t>();
    const BirthInput input = fuzz::TakeBirthInput(in, selector);

    const Outcome bazi = WriteFourPillarsReport(input);
    const Outcome house = WriteHouseReport(input, selector & 16 ? HouseMode::XuanKong : HouseMode::FengShui);
    for (const Outcome* o : {&bazi, &house}) {
        if (o->IsReport()) {
            ORVANE_FUZZ_CHECK(!o->lines.empty(), input.year);
        } else {
            ORVANE_FUZZ_CHECK(!o->message.empty(), input.year);
        }
    }
    // One birth resolution serves both: a prompt or error in one is the same in the other.
    if (!bazi.IsReport() && bazi.kind != Outcome::Kind::Abort)
        ORVANE_FUZZ_CHECK(house.kind == bazi.kind && house.message == bazi.message, bazi.message);
    return 0;
}
