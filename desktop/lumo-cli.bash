# bash completion for lumo-cli: commands, their options, and file names by the extension each takes.

_lumo_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="info csv hex2dat dtf check report sites image"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} options="" files=""
    case $command in
    info)
        options="--values --help"
        files='@(dat|DAT|s1p|S1P|s2p|S2P|ts|TS)'
        ;;
    csv)
        options="-o --output -d --directory --trace --overlay --difference --help"
        files='@(dat|DAT)'
        ;;
    hex2dat)
        options="-o --output --help"
        files='@(txt|TXT|hex|HEX)'
        ;;
    dtf)
        options="-o --output --velocity --loss --range --points --window --mode --help"
        files='@(s1p|S1P|s2p|S2P|ts|TS)'
        ;;
    check)
        options="--limit --threshold --help"
        files='@(dat|DAT)'
        ;;
    report)
        options="-o --output --title --theme --lang --threshold --help"
        files='@(dat|DAT)'
        ;;
    sites)
        options="-o --output --help"
        files='@(dat|DAT)'
        ;;
    image)
        options="-o --output -d --directory --format --size --theme --trace --autoscale --config --lang
                 --overlay --difference --help"
        files='@(dat|DAT)'
        ;;
    *)
        return
        ;;
    esac

    case $prev in
    -o | --output)
        _filedir
        return
        ;;
    -d | --directory)
        _filedir -d
        return
        ;;
    --overlay)
        _filedir '@(dat|DAT)'
        return
        ;;
    --config)
        _filedir '@(ini|INI)'
        return
        ;;
    --trace)
        COMPREPLY=($(compgen -W "vswr rl" -- "$cur"))
        return
        ;;
    --window)
        COMPREPLY=($(compgen -W "rect hann kaiser" -- "$cur"))
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W "png jpg svg pdf" -- "$cur"))
        return
        ;;
    --lang)
        COMPREPLY=($(compgen -W "ko en" -- "$cur"))
        return
        ;;
    --theme)
        COMPREPLY=($(compgen -W "black white" -- "$cur"))
        return
        ;;
    --velocity | --loss | --range | --points | --size | --limit | --threshold | --title)
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    _filedir "$files"
} &&
    complete -F _lumo_cli lumo-cli
