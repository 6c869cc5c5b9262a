"""JSON Schema validation that reads only the schemas on this machine: every
$ref resolves to one of the given files, by its $id or its file name, and
one that names none of them fails instead of reaching for a network."""
import json
import os

import jsonschema


def _refuse(uri):
    raise jsonschema.RefResolutionError(f"not among the schemas here: {uri}")


def validator(main, *others):
    """A validator of MAIN's schema, whose references may name OTHERS."""
    schemas = [json.load(open(path, encoding="utf-8")) for path in (main, *others)]
    store = {}
    base = os.path.dirname(schemas[0]["$id"])
    for path, schema in zip((main, *others), schemas):
        store[schema["$id"]] = schema
        store[f"{base}/{os.path.basename(path)}"] = schema
    resolver = jsonschema.RefResolver(schemas[0]["$id"], schemas[0], store=store,
                                      handlers={"http": _refuse, "https": _refuse})
    kind = jsonschema.validators.validator_for(schemas[0])
    kind.check_schema(schemas[0])
    return kind(schemas[0], resolver=resolver, format_checker=kind.FORMAT_CHECKER)


def faults(checker, document):
    """Each way DOCUMENT breaks the schema, as a line naming where."""
    return [f"{'/'.join(map(str, error.absolute_path)) or '(top)'}: {error.message}"
            for error in sorted(checker.iter_errors(document), key=lambda e: [str(step) for step in e.absolute_path])]
