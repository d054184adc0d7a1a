# Standard output that cannot be written and standard input that cannot be
# read: the first failure is told on standard error and ends the run with
# status 2.

=== output that cannot be written ends the run at the first failed write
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
