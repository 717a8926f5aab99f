# skip_test REASON: ends a script test as skipped (status 77, the tests'
# SKIP_RETURN_CODE) with its reason in the form GoogleTest writes a skip,
# from which ./test.sh lists it among the skipped tests.
skip_test() {
    echo "${BASH_SOURCE[1]##*/}: Skipped"
    echo "$1"
    exit 77
}
