#pragma once
// A file's path with the MD5 of its bytes and of its meta data (plain record).
#include <string>

struct MD5Info {
    std::string path;
    std::string md5;
    std::string metaMD5;
};
