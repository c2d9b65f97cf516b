"""Reads a GeoJSON, KML or GPX file of zoridivod-convert strictly (UTF-8 that
must decode, Python's own JSON and XML parsers) and prints one line a feature,
as ASCII JSON: GeoJSON [coordinates or null, properties]; KML [name,
coordinates or null, [[data name, value], ...]]; GPX [lat, lon, name, desc].
kml-schema prints the KML document's one schema: [field name, type] a line,
every placemark's data held to name its fields in order.
Exits non-zero on anything malformed.
   read_gis.py geojson|kml|kml-schema|gpx FILE"""
import json
import sys
import xml.etree.ElementTree as ET


def out(item):
    print(json.dumps(item, ensure_ascii=True))


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")  # strict: raises on a malformed byte
    if kind == "geojson":
        doc = json.loads(text)
        assert doc["type"] == "FeatureCollection"
        for feature in doc["features"]:
            assert feature["type"] == "Feature"
            geometry = feature["geometry"]
            if geometry is not None:
                assert geometry["type"] == "Point"
                geometry = geometry["coordinates"]
            out([geometry, feature["properties"]])
        return
    root = ET.fromstring(text)
    if kind in ("kml", "kml-schema"):
        ns = {"k": "http://www.opengis.net/kml/2.2"}
        schemas = root.findall("k:Document/k:Schema", ns)
        assert len(schemas) == 1
        fields = [[f.get("name"), f.get("type")]
                  for f in schemas[0].iterfind("k:SimpleField", ns)]
        names = [f[0] for f in fields]
        if kind == "kml-schema":
            for field in fields:
                out(field)
        for placemark in root.iterfind("k:Document/k:Placemark", ns):
            name = placemark.find("k:name", ns)
            point = placemark.find("k:Point/k:coordinates", ns)
            data = placemark.find("k:ExtendedData/k:SchemaData", ns)
            assert data.get("schemaUrl") == "#" + schemas[0].get("id")
            values = [[d.get("name"), d.text or ""]
                      for d in data.iterfind("k:SimpleData", ns)]
            # In the schema's order; a number that is none left out.
            assert [v[0] for v in values] == [n for n in names if n in
                                              {v[0] for v in values}]
            if kind == "kml":
                out([None if name is None else name.text,
                     None if point is None else point.text, values])
        return
    ns = {"g": "http://www.topografix.com/GPX/1/1"}
    assert root.get("version") == "1.1"
    for wpt in root.iterfind("g:wpt", ns):
        name = wpt.find("g:name", ns)
        out([wpt.get("lat"), wpt.get("lon"), None if name is None else name.text,
             wpt.find("g:desc", ns).text])


main()
