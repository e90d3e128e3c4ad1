# Shortcuts for ./run, for those who have make.
.PHONY: play test test-sanitize bench format
play:
	./run play $(ARGS)
test:
	./run test
test-sanitize:
	./run test-sanitize
bench:
	./run bench
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
