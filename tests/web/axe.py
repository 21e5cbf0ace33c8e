"""axe-core, from npm (tests/web/install-axe.sh puts it under
build-web/test-tools), run on the page as it stands: every rule it runs by
default, each violation as its rule, its impact and the elements it found."""
import json
import os

AXE = os.environ.get("HTL_AXE", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-web",
                                             "test-tools", "node_modules", "axe-core", "axe.min.js"))

RUN = """axe.run(document).then(result => result.violations.map(v =>
  v.id + ' (' + v.impact + '): ' + v.nodes.map(n => n.target.join(' ')).join(', ')))"""


def violations(page):
    with open(AXE, encoding="utf-8") as f:
        source = f.read()
    page.call("Runtime.evaluate", expression=source)
    result = page.call("Runtime.evaluate", expression=RUN, awaitPromise=True, returnByValue=True)
    if "exceptionDetails" in result:
        return [f"axe-core did not run: {json.dumps(result['exceptionDetails'])[:300]}"]
    return result["result"]["value"]
