#pragma once
// What the desktop store sells, from its data file (assets/store/products.json): each
// product with its title and price per locale and whether it can be bought, and the
// words of the store's confirmation dialog.
//
//   { "texts": { "buy": { "en": "Buy", "ru": "Купить" }, "cancel": { ... }, "confirm": { ... } },
//     "products": [ { "id": "com.larkwind.starspack1", "available": true,
//                     "title": { "en": "300 Stars" }, "price": { "en": "$0.99", "en_GB": "£0.99" } } ] }
//
// Prices and texts are looked up for the player's locale as "language_REGION", then
// "language", then "en", then the first one given: a store prices by country, and a
// country we don't list pays the language's usual price.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stackora {

struct StoreCatalogue {
    // Locale ("en", "pt_BR") to text.
    using LocalisedText = std::map<std::string, std::string>;

    struct Product {
        std::string id;
        bool available = true;
        LocalisedText title;
        LocalisedText price;
    };

    std::vector<Product> products;
    LocalisedText confirm, buy, cancel;

    // None, and the reason in `error`, when the text is no catalogue. What is wrong with
    // a product is added to `problems`: one without an id or a price is left out, one
    // whose availability is not true or false is not for sale.
    static std::optional<StoreCatalogue> Parse(const std::string& text, std::string& error,
                                               std::vector<std::string>& problems);
    // The same for a file; a missing or unreadable file is an error.
    static std::optional<StoreCatalogue> Load(const std::string& path, std::string& error,
                                              std::vector<std::string>& problems);

    const Product* Find(const std::string& id) const;
    // The text for `locale` ("ru", "pt_BR"); empty when there is none at all.
    static std::string Localised(const LocalisedText& text, const std::string& locale);
};

}  // namespace stackora
