-- Runs the bundled generation scripts outside the plug-in, as generation runs them: the lists of the
-- chip's descriptions in their order, each list in a fresh global environment, each script writing
-- the file named after it into the output directory; the copy files of the lists are copied beside.
-- The parameters come from a table of values in place of the plug-in's document.
--
-- usage: lua5.1 run-scripts.lua DATA_DIR CONFIGURATIONS_FILE CONFIGURATION OUTPUT_DIR
-- Exit status 0 when every script ran and every expectation of the configuration held.
--
-- A configuration with cases instead of parameters is a table of configurations: each runs as one, into a
-- directory of its name below the output directory.
--
-- Run inside the plug-in's script engine (RunScriptsInEngine), the harness takes its arguments from the
-- environment and keeps the engine's bit library, parameter functions and writer; the parameter functions
-- ask a document that answers from the same table.
local here = string.match(debug.getinfo(1, "S").source, "^@(.*[/\\])") or "./"
local in_engine = KOVAGetParamInteger ~= nil
if not bit then
    dofile(here .. "bit.lua")
end

local args = arg
if in_engine then
    args = {}
    for i = 1, 4 do
        args[i] = os.getenv("TQ6_HARNESS_ARG" .. i)
    end
end
local data_dir, configurations_file, name, output_dir = args[1], args[2], args[3], args[4]
if not output_dir then
    io.stderr:write("usage: lua5.1 run-scripts.lua DATA_DIR CONFIGURATIONS_FILE CONFIGURATION OUTPUT_DIR\n")
    os.exit(2)
end
local configuration = dofile(configurations_file)[name]
if not configuration then
    io.stderr:write("no configuration " .. name .. "\n")
    os.exit(2)
end
local values = configuration.params
local base_dir = output_dir

local function read_file(path)
    local file = io.open(path, "rb")
    if not file then
        return nil
    end
    local text = file:read("*a")
    file:close()
    return text
end

-- The value of a parameter at an index: a plain value answers every index, a table by index.
local function lookup(name_, index)
    local value = values[name_]
    if type(value) == "table" then
        return value[index]
    end
    return value
end

local function check_arguments(function_name, name_, index)
    if type(name_) ~= "string" then
        error(string.format("%s: argument 1 must be a string, got %s", function_name, type(name_)), 3)
    end
    if type(index) ~= "number" then
        error(string.format("%s: argument 2 must be a number, got %s", function_name, type(index)), 3)
    end
end

local asked = {}
local output_file = ""
local functions
if in_engine then
    local get_integer, get_string = KOVAGetParamInteger, KOVAGetParamString
    functions = {
        KOVAGetParamInteger = function(name_, index)
            asked[name_] = true
            return get_integer(name_, index)
        end,
        KOVAGetParamString = function(name_, index)
            asked[name_] = true
            return get_string(name_, index)
        end,
    }
else
    functions = {
        KOVAGetParamInteger = function(name_, index)
            check_arguments("KOVAGetParamInteger", name_, index)
            asked[name_] = true
            local value = lookup(name_, index)
            if type(value) ~= "number" then
                return 0
            end
            return value
        end,
        KOVAGetParamString = function(name_, index)
            check_arguments("KOVAGetParamString", name_, index)
            asked[name_] = true
            local value = lookup(name_, index)
            if type(value) ~= "string" then
                return nil
            end
            return value
        end,
        -- The plug-in's safe writer in the plain interpreter: every result checked, a failure an error.
        KOVAWriteFile = function(path, text)
            local file = assert(io.open(path, "wb"))
            assert(file:write(text))
            assert(file:close())
        end,
    }
end
functions.KOVAGetOutputFile = function()
    return output_file
end

for k, v in pairs(functions) do
    _G[k] = v
end

-- The parts of the descriptions that name files: the text between an element's tags.
local cfg_dir = data_dir .. "/cfg/STM32F7"
local function section(text, open_tag, close_tag)
    local start = string.find(text, open_tag, 1, true)
    if not start then
        return nil
    end
    local stop = string.find(text, close_tag, start, true)
    return string.sub(text, start, stop)
end
local function files(text, list)
    local result = {}
    local block = text and string.match(text, "<" .. list .. ">(.-)</" .. list .. ">")
    if block then
        for file in string.gmatch(block, "<file>(.-)</file>") do
            result[#result + 1] = file
        end
    end
    return result
end
local function driver(text)
    local block = text and string.match(text, "<Driver>(.-)</Driver>")
    return { scripts = files(block, "ScriptFiles"), copies = files(block, "CopyFiles") }
end

local failures = 0
local case_name = nil
local function fail(message)
    if case_name then
        message = case_name .. ": " .. message
    end
    io.stderr:write(message, "\n")
    failures = failures + 1
end

local function file_name(path)
    return string.match(path, "([^/\\]*)$")
end

local function run_scripts(list)
    -- One environment per list: globals of one script are seen by the next of the same list only.
    local environment = setmetatable({}, { __index = _G })
    for _, script in ipairs(list) do
        local path = data_dir .. "/" .. string.gsub(script, "\\", "/")
        local output_name = string.gsub(file_name(path), "%.[^.]*$", "")
        output_file = output_dir .. "/" .. output_name
        local chunk, message = loadfile(path)
        local ok = chunk ~= nil
        if ok then
            setfenv(chunk, environment)
            ok, message = pcall(chunk)
        end
        local expected = configuration.expect_error and configuration.expect_error[output_name]
        if ok and expected then
            fail(output_name .. ": succeeded, expected the error '" .. expected .. "'")
        elseif not ok and not expected then
            fail(output_name .. ": " .. tostring(message))
        elseif not ok and not string.find(tostring(message), expected, 1, true) then
            fail(output_name .. ": error '" .. tostring(message) .. "', expected '" .. expected .. "'")
        end
    end
end

local function copy_files(list)
    for _, entry in ipairs(list) do
        local source = string.gsub(string.gsub(entry, "^%$%(TQ6_CFG%)", data_dir .. "/cfg"), "\\", "/")
        local text = read_file(source)
        if not text then
            fail("missing copy file " .. source)
        else
            local file = assert(io.open(output_dir .. "/" .. file_name(source), "wb"))
            file:write(text)
            file:close()
        end
    end
end

local function run_driver(d)
    run_scripts(d.scripts)
    copy_files(d.copies)
end

local function used(name_, index)
    local value = lookup(name_, index or 0)
    return type(value) == "number" and value ~= 0
end

-- Generation of the configuration into the output directory, then its expectations.
local function generate()
    -- The lists in generation's order.
    local chip_text = assert(read_file(cfg_dir .. "/" .. configuration.chip .. ".pavin"), "no chip description")
    local source_generation = section(chip_text, "<SourceGeneration>", "</SourceGeneration>")
    run_scripts(files(source_generation, "ScriptFiles"))
    copy_files(files(source_generation, "CopyFiles"))
    if configuration.board then
        copy_files(files(section(chip_text, '<target name="' .. configuration.board .. '">', "</target>"), "CopyFiles"))
    end
    local chip_element = string.gsub(section(chip_text, "<chip ", "</chip>"), "<target.-</target>", "")
    run_scripts(files(chip_element, "ScriptFiles"))
    if used("CFG_SYSTICK_USE") then
        run_driver(driver(section(chip_text, '<Other name="Systick">', "</Other>")))
    end
    local any_uart = false
    for index = 0, (lookup("CFG_STM32F_UART_COUNT", 0) or 0) - 1 do
        any_uart = any_uart or used("CFG_STM32F_UART_USE", index)
    end
    if any_uart then
        run_driver(driver(section(chip_text, '<Category name="USART-COMMON">', "</Category>")))
    end
    local ethernet_text = read_file(cfg_dir .. "/Ethernet.pavin")
    for index = 0, (lookup("CFG_PERIPH_ETHER", 0) or 0) - 1 do
        if used("CFG_STM32F_ETHER_USE", index) then
            run_driver(driver(section(ethernet_text, '<Category name="Ethernet' .. index .. '">', "</Category>")))
        end
    end
    if used("CFG_STM32F_DSPLOG_USE") then
        run_driver(driver(read_file(cfg_dir .. "/DispatchTrace.pavin")))
    end
    if configuration.cryp_loaded then
        local crypto_text = read_file(cfg_dir .. "/Cryptographic.pavin")
        if used("CFG_STM32F_CRYP_USE") then
            run_driver(driver(section(crypto_text, '<Category name="CRYP">', "</Category>")))
        end
        if used("CFG_STM32F_HASH_USE") then
            run_driver(driver(section(crypto_text, '<Category name="HASH">', "</Category>")))
        end
    end

    -- Lines that the configuration expects in its outputs, each whole and exactly as given.
    for output_name, lines in pairs(configuration.expect or {}) do
        local text = read_file(output_dir .. "/" .. output_name)
        if not text then
            fail("no output " .. output_name)
        else
            for _, line in ipairs(lines) do
                if not string.find("\n" .. text, "\n" .. line .. "\n", 1, true) then
                    fail(output_name .. ": no line '" .. line .. "'")
                end
            end
        end
    end
    for _, output_name in ipairs(configuration.absent or {}) do
        if read_file(output_dir .. "/" .. output_name) then
            fail("unexpected output " .. output_name)
        end
    end

    -- The scripts may rely only on the plug-in's vocabulary; a name outside it would silently read 0.
    for name_ in pairs(asked) do
        if values[name_] == nil then
            fail("a script asked for " .. name_ .. ", which the configuration does not answer")
        end
    end
end

if configuration.cases then
    for _, case in ipairs(configuration.cases) do
        case_name, configuration, values, asked = case.name, case, case.params, {}
        output_dir = base_dir .. "/" .. case.name
        assert(os.execute('mkdir -p "' .. output_dir .. '"') == 0, "cannot make " .. output_dir)
        generate()
    end
else
    generate()
end

os.exit(failures == 0 and 0 or 1)
