#include "plat/Record.h"

namespace plat
{

Record& Recorded()
{
    static Record record;
    return record;
}

} // namespace plat
