# Standard output that cannot be written and standard input that cannot be
# read: the first failure is told on standard error and ends the run with
# status 2. And what reads as the end of input: a byte 0xFF does not; on
# Windows, a Ctrl-Z byte does.

=== output that cannot be written ends the run at the first failed write
[needs /dev/full]
[stdout /dev/full]
[stderr] students: cannot write the output: No space left on device
[exit 2]

=== a pipe that nobody reads ends the program by SIGPIPE, as is usual
[posix]
[stdout closed]
[killed SIGPIPE]

=== with SIGPIPE ignored, or on Windows, a pipe that nobody reads is told as such and ends the run
[stdout closed]
[ignore SIGPIPE]
[stderr] students: cannot write the output: Broken pipe
[exit 2]

=== input that cannot be read is told after the prompt and ends the run
[posix]
[stdin /]

MENU[stderr] students: cannot read the input: Is a directory
[exit 2]

=== a byte 0xFF at the start of a read is a byte like any other, no end of input

MENU«4»

MENU«\xFF3»

MENU«5»
[exit 1]

=== on Windows, redirected input is text: a Ctrl-Z byte ends it, as a file's end does
[windows]

MENU«3\x1a3»
 Do not find any student!
MENU
[exit 1]
