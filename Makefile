BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: setup configure build run test bench install package check-install screenshot clean

# $(call configure,SET,FLAGS): install the package set SET (scripts/setup.sh), then configure.
define configure
	@bash scripts/setup.sh $(1)
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(2) >/dev/null
endef

setup:
	@bash scripts/setup.sh test

configure:
	$(call configure,test,-DBUILD_TESTING=ON)

build: configure
	@cmake --build $(BUILD)

# Only the program: no test is built.
run:
	$(call configure,run)
	@cmake --build $(BUILD) --target kestrin
	./$(BUILD)/kestrin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in its own folder,
# without the distribution's fortified functions, which hide overflows from AddressSanitizer.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: sanitize
sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKESTRIN_DISTRIBUTION_FLAGS=OFF \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j2

bench:
	$(call configure,bench,-DBUILD_TESTING=ON)
	@bash bench/run.sh $(BUILD)

install:
	$(call configure,run,-DCMAKE_INSTALL_PREFIX=$(PREFIX))
	@cmake --build $(BUILD) --target kestrin
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# A Debian package for /usr, written into $(BUILD), built with the distribution's hardening flags.
package:
	$(call configure,package,-DCMAKE_INSTALL_PREFIX=/usr)
	@cmake --build $(BUILD) --target kestrin
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/kestrin_*.deb

# The installed files, both validators and lintian on the package, without running the other
# tests; configured for /usr, as make package is, so lintian checks the very package it makes.
check-install:
	$(call configure,test,-DCMAKE_INSTALL_PREFIX=/usr)
	@cmake --build $(BUILD) --target kestrin
	@bash scripts/check-install.sh $(BUILD)

screenshot:
	$(call configure,screenshot)
	@cmake --build $(BUILD) --target kestrin
	@bash scripts/screenshot.sh $(BUILD) docs/screenshot.png

clean:
	rm -rf $(BUILD)
