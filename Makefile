# The two commands of the README: `make run` builds and starts Quillet, `make test` builds and runs
# every test. Both install the Debian packages they need first.

PRESET ?= default
BUILD_DIR := build/$(PRESET)
# The program runs from here, beside its notes file; a rebuild or `make clean` never wipes it.
RUN_DIR := run

.PHONY: run test build deps test-deps clean

run: deps build
	mkdir -p $(RUN_DIR)
	install -m 755 $(BUILD_DIR)/src/quillet $(RUN_DIR)/quillet
	cd $(RUN_DIR) && ./quillet

test: deps test-deps build
	ctest --preset $(PRESET)

build:
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

deps:
	scripts/install-deps.sh scripts/packages-build.txt

test-deps:
	scripts/install-deps.sh scripts/packages-test.txt

clean:
	rm -rf build
