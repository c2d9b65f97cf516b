"""Reads a GeoJSON, KML or GPX file of zoridivod-convert strictly (UTF-8 that
must decode, Python's own JSON and XML parsers) and prints one line a feature,
as ASCII JSON: GeoJSON [coordinates or null, properties]; KML [name,
coordinates or null, [[data name, value], ...]]; GPX [lat, lon, name, desc].
Exits non-zero on anything malformed.
   read_gis.py geojson|kml|gpx FILE"""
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
    if kind == "kml":
        ns = {"k": "http://www.opengis.net/kml/2.2"}
        for placemark in root.iterfind("k:Document/k:Placemark", ns):
            name = placemark.find("k:name", ns)
            point = placemark.find("k:Point/k:coordinates", ns)
            data = [[d.get("name"), d.find("k:value", ns).text or ""]
                    for d in placemark.iterfind("k:ExtendedData/k:Data", ns)]
            out([None if name is None else name.text,
                 None if point is None else point.text, data])
        return
    ns = {"g": "http://www.topografix.com/GPX/1/1"}
    assert root.get("version") == "1.1"
    for wpt in root.iterfind("g:wpt", ns):
        name = wpt.find("g:name", ns)
        out([wpt.get("lat"), wpt.get("lon"), None if name is None else name.text,
             wpt.find("g:desc", ns).text])


main()
