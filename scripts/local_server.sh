# Sourced by ./run: one local server for all the games that run on this machine.

server_port=8750
server_folder=${XDG_DATA_HOME:-$HOME/.local/share}/matsukaze-shogi/server

server_is_listening() { (exec 3<>"/dev/tcp/127.0.0.1/$server_port") 2>/dev/null; }

# use_local_server PROGRAM
# Starts the server unless one is listening. Every game holds a shared lock, on descriptor 9, for as long as it
# runs; a server started here ends with the last of them, whichever that is.
use_local_server() {
    mkdir -p "${server_folder%/*}"
    [[ -d $server_folder ]] || mkdir -p -m 700 "$server_folder"
    local lock=$server_folder/games.lock
    exec 9>"$lock"
    flock --shared 9
    server_is_listening && return

    setsid --fork bash -c '"$1" --data-dir "$2" --port "$3" & exec 9>"$4"; flock 9; kill $!; wait' \
        _ "$1" "$server_folder" "$server_port" "$lock" 9>&- </dev/null &>"$server_folder/terminal.log"
    for _ in {1..100}; do
        server_is_listening && return
        sleep 0.05
    done
    echo "The local server did not start; playing without it. $(<"$server_folder/terminal.log")" >&2
}
