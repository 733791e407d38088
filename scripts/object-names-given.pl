# object-names-given.pl FILE...: prints each name that the C++ files give an object, one a line, maybe twice.
#
# Only AddChild makes an object, and names it by its first argument. A builder that takes the parent and then the
# name, `Builder(SceneObject& parent, std::string name, ...)`, names the object that it makes by its second. A name
# counts when it is written there as a literal, or as a constant that holds one; any other literal is not a name.
use strict;
use warnings;

my $sources = join "\n", map {
    local $/;
    open my $file, '<', $_ or die "$_: $!\n";
    <$file>;
} @ARGV;

my %position = (AddChild => 0);
$position{$1} = 1 while $sources =~ /\b(\w+)\s*\(\s*SceneObject&\s*\w+\s*,\s*(?:const\s+)?std::string(?:_view)?&?\s+\w+/g;

my $name = qr/[A-Z][A-Za-z0-9]*/;
my %constants;
$constants{$1}{$2} = 1 while $sources =~ /\bconst(?:expr)?\b[^;=(){}]*?\b(\w+)\s*=\s*"($name)"/g;

# The arguments of the call whose parenthesis opens just before the text, as written.
sub Arguments {
    my ($text) = @_;
    my ($depth, $current, @arguments) = (0, '');
    while ($text =~ /\G("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|[(\[{]|[)\]}]|,|[^"'()\[\]{},]+)/gc) {
        my $token = $1;
        if ($token =~ /^[(\[{]$/) {
            ++$depth;
        } elsif ($token =~ /^[)\]}]$/) {
            last if $depth-- == 0;
        } elsif ($token eq ',' && $depth == 0) {
            push @arguments, $current;
            $current = '';
            next;
        }
        $current .= $token;
    }
    return map { s/^\s+|\s+$//gr } @arguments, $current;
}

my $builders = join '|', keys %position;
while ($sources =~ /\b($builders)\s*(?:<[^<>;]*>)?\(/g) {
    my $argument = (Arguments(substr $sources, pos $sources, 4000))[$position{$1}] // next;
    if ($argument =~ /^"($name)"$/) {
        print "$1\n";
    } elsif ($argument =~ /^(?:std::string(?:_view)?\s*[({]\s*)?(\w+)\s*[)}]?$/) {
        print "$_\n" for keys %{$constants{$1} // {}};
    }
}
