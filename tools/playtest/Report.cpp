#include "playtest/Report.h"

#include <ostream>

namespace Playtest {

void Report(std::ostream& output, const Json& result) {
    output << result.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace Playtest
