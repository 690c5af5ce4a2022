# The project's interface. `make demo` and `make test` work on a fresh machine, as root.
#   make deps    install the Debian packages and locales the project needs
#   make build   configure and build the three trees; deliverables land in dist/
#   make demo    build, then show the launcher's main job under Wine
#   make test    build, then run every test (host, Windows under Wine, end to end)
#   make fuzz    run the fuzz targets longer than the test run does

BUILD   ?= build
DIST    ?= $(CURDIR)/dist
JOBS    ?= $(shell nproc)
GEN     := -G Ninja -DCMAKE_BUILD_TYPE=Release
# The shipped 32-bit tree is built for size; the others for speed.
# The tests serve the update server on this loopback address and port.
TEST_URL := http://127.0.0.1:47831/

.PHONY: deps build configure demo test fuzz clean

deps:
	@bash scripts/deps.sh

configure:
	@cmake -S . -B $(BUILD)/host $(GEN) -DPATHMOOR_DIST_DIR=$(DIST)/host > /dev/null
	@cmake -S . -B $(BUILD)/win64 $(GEN) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake \
	  -DPATHMOOR_UPDATE_BASE_URL=$(TEST_URL) -DPATHMOOR_DIST_DIR=$(DIST)/win64 > /dev/null
	@cmake -S . -B $(BUILD)/win32 -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
	  -DPATHMOOR_BUILD_TESTS=OFF -DPATHMOOR_DIST_DIR=$(DIST)/win32 > /dev/null

build: configure
	cmake --build $(BUILD)/win32 -j $(JOBS)
	cmake --build $(BUILD)/win64 -j $(JOBS)
	cmake --build $(BUILD)/host -j $(JOBS)

demo: deps
	@$(MAKE) --no-print-directory build
	python3 scripts/demo.py --build $(BUILD)/win64 --dist $(DIST)

test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD)/host && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD)/win64 && ctest --output-on-failure

fuzz: deps
	@$(MAKE) --no-print-directory build
	cmake --build $(BUILD)/host --target fuzz-long

clean:
	rm -rf $(BUILD) $(DIST)
