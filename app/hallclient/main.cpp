#include <cstdio>

#include "engine/core/Log.h"

int main() {
    ENGINE_LOG_INFO("hallclient: start");
    ENGINE_LOG_INFO("hallclient: end");
    return 0;
}
