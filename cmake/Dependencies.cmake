# Every dependency is a Debian package installed by scripts/setup; nothing is fetched here.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
# Boost.Beast and Asio (headers only) for the websocket client and the tests' websocket server.
find_package(Boost 1.74 REQUIRED)
find_package(CLI11 REQUIRED)
# SQLite keeps the stand-in game server's players.
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
if(KV_BUILD_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(KV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
